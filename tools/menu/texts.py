"""Every text of the title screen, in the order of the menu's translation list,
in the five languages of the picker: (key, English, Arabic, French, Russian, Spanish).

The English column is also what the scene shows before a language is read."""

LANGUAGES = ["english", "arabic", "french", "russian", "spanish"]

MENU = [
    ("subtitle", "Five days. One way out.", "خمسة أيام. ومخرج واحد.",
     "Cinq jours. Une seule issue.", "Пять дней. Один выход.", "Cinco días. Una sola salida."),
    ("play", "Play", "العب", "Jouer", "Играть", "Jugar"),
    ("options", "Options", "الإعدادات", "Options", "Настройки", "Opciones"),
    ("help", "Help", "المساعدة", "Aide", "Помощь", "Ayuda"),
    ("quit", "Quit", "خروج", "Quitter", "Выход", "Salir"),
    ("moregames", "More games", "ألعاب أخرى", "Plus de jeux", "Другие игры", "Más juegos"),
    ("rate", "Rate the game", "قيّم اللعبة", "Noter le jeu", "Оценить игру", "Valorar el juego"),
    ("language", "Language", "اللغة", "Langue", "Язык", "Idioma"),
    ("rate_title", "Enjoying the game?", "هل أعجبتك اللعبة؟", "Le jeu vous plaît ?", "Нравится игра?",
     "¿Te gusta el juego?"),
    ("rate_body", "Five stars help us build more nights in this house.",
     "خمس نجوم تساعدنا على صنع المزيد من الليالي في هذا المنزل.",
     "Cinq étoiles nous aident à créer d'autres nuits dans cette maison.",
     "Пять звёзд помогут нам подарить этому дому ещё больше ночей.",
     "Cinco estrellas nos ayudan a crear más noches en esta casa."),
    ("rate_yes", "Rate 5 stars", "قيّمها بخمس نجوم", "Donner 5 étoiles", "Поставить 5 звёзд", "Dar 5 estrellas"),
    ("rate_no", "No thanks", "لا، شكرًا", "Non merci", "Нет, спасибо", "No, gracias"),
    ("rate_back", "Back", "رجوع", "Retour", "Назад", "Atrás"),
    ("diff_title", "Choose your difficulty", "اختر مستوى الصعوبة", "Choisissez la difficulté",
     "Выберите сложность", "Elige la dificultad"),
    ("diff_options", "Extreme\nHard\nNormal\nEasy", "قاسٍ\nصعب\nعادي\nسهل", "Extrême\nDifficile\nNormal\nFacile",
     "Экстрим\nСложно\nНормально\nЛегко", "Extremo\nDifícil\nNormal\nFácil"),
    ("diff_easy", "Easy: Vettra is slower and the floorboards keep quiet.",
     "سهل: فيترا أبطأ، وألواح الأرضية لا تصدر صريرًا.",
     "Facile : Vettra est plus lente et le plancher ne grince pas.",
     "Легко: Веттра медленнее, а половицы не скрипят.",
     "Fácil: Vettra es más lenta y el suelo no cruje."),
    ("diff_normal", "Normal: the house as it is meant to be played.", "عادي: المنزل كما أراده صانعوه.",
     "Normal : la maison telle qu'elle doit être jouée.", "Нормально: дом таким, каким он задуман.",
     "Normal: la casa tal y como debe jugarse."),
    ("diff_hard", "Hard: she is quicker and sees further. No sixth day.",
     "صعب: هي أسرع وترى أبعد. لا يوم سادس.",
     "Difficile : elle est plus rapide et voit plus loin. Pas de sixième jour.",
     "Сложно: она быстрее и видит дальше. Шестого дня не будет.",
     "Difícil: es más rápida y ve más lejos. Sin sexto día."),
    ("diff_extreme", "Extreme: black fog and every lock on the door. No sixth day.",
     "قاسٍ: ضباب أسود وكل الأقفال على الباب. لا يوم سادس.",
     "Extrême : brouillard noir et toutes les serrures sur la porte. Pas de sixième jour.",
     "Экстрим: чёрный туман и все замки на двери. Шестого дня не будет.",
     "Extremo: niebla negra y todos los candados en la puerta. Sin sexto día."),
    ("music", "Music", "الموسيقى", "Musique", "Музыка", "Música"),
    ("practice", "Practice mode", "وضع التدريب", "Mode entraînement", "Тренировка", "Modo práctica"),
    ("fog", "Fog", "الضباب", "Brouillard", "Туман", "Niebla"),
    ("locks", "Two extra locks", "قفلان إضافيان", "Deux serrures de plus", "Ещё два замка", "Dos candados extra"),
    ("look", "Vettra's dress", "ثوب فيترا", "La robe de Vettra", "Платье Веттры", "El vestido de Vettra"),
    ("look0", "Grey", "رمادي", "Gris", "Серое", "Gris"),
    ("look1", "Patterned", "مزخرف", "À motifs", "С узором", "Estampado"),
    ("continue", "Continue", "متابعة", "Continuer", "Продолжить", "Continuar"),
    ("diff_back", "Back", "رجوع", "Retour", "Назад", "Atrás"),
    ("loading", "Loading…", "جارٍ التحميل…", "Chargement…", "Загрузка…", "Cargando…"),
    ("opt_title", "Options", "الإعدادات", "Options", "Настройки", "Opciones"),
    ("privacy", "Privacy choices", "خيارات الخصوصية", "Confidentialité", "Конфиденциальность", "Privacidad"),
    ("privacy_policy", "Privacy policy", "سياسة الخصوصية", "Politique de confidentialité",
     "Политика конфиденциальности", "Política de privacidad"),
    ("close", "Close", "إغلاق", "Fermer", "Закрыть", "Cerrar"),
    ("exit", "Exit game", "الخروج من اللعبة", "Quitter le jeu", "Выйти из игры", "Salir del juego"),
    ("help_title", "How to play", "طريقة اللعب", "Comment jouer", "Как играть", "Cómo jugar"),
    ("help_body",
     "Vettra keeps you in her house. You have five days to get out.\n"
     "Walk with the stick on the left, look around with your right thumb.\n"
     "Take things with the hand button and use them on locks and doors.\n"
     "She hears everything that falls. Hide under a bed when she comes.\n"
     "If she catches you, the day is over.",
     "فيترا تحبسك في منزلها. أمامك خمسة أيام للهرب.\n"
     "تحرّك بعصا التحكم على اليسار، وانظر حولك بإبهامك الأيمن.\n"
     "التقط الأشياء بزر اليد واستعملها على الأقفال والأبواب.\n"
     "هي تسمع كل ما يسقط. اختبئ تحت السرير عندما تقترب.\n"
     "إذا أمسكت بك، ينتهي اليوم.",
     "Vettra vous retient dans sa maison. Vous avez cinq jours pour en sortir.\n"
     "Marchez avec le joystick à gauche, regardez autour de vous avec le pouce droit.\n"
     "Prenez les objets avec le bouton main, utilisez-les sur les serrures et les portes.\n"
     "Elle entend tout ce qui tombe. Cachez-vous sous un lit quand elle arrive.\n"
     "Si elle vous attrape, la journée est finie.",
     "Веттра держит тебя в своём доме. У тебя пять дней, чтобы выбраться.\n"
     "Ходи джойстиком слева, осматривайся правым большим пальцем.\n"
     "Бери предметы кнопкой с рукой и применяй их к замкам и дверям.\n"
     "Она слышит всё, что падает. Прячься под кровать, когда она идёт.\n"
     "Если она тебя поймает, день закончится.",
     "Vettra te tiene encerrado en su casa. Tienes cinco días para salir.\n"
     "Camina con el joystick de la izquierda y mira con el pulgar derecho.\n"
     "Coge objetos con el botón de la mano y úsalos en cerraduras y puertas.\n"
     "Ella oye todo lo que cae. Escóndete bajo una cama cuando se acerque.\n"
     "Si te atrapa, el día termina."),
    ("help_back", "Back", "رجوع", "Retour", "Назад", "Atrás"),
    ("help_close", "Close", "إغلاق", "Fermer", "Закрыть", "Cerrar"),
    ("gdpr_title", "Your privacy", "خصوصيتك", "Votre vie privée", "Ваша конфиденциальность", "Tu privacidad"),
    ("gdpr_body",
     "This game is free and shows ads. May our ad partners use data\n"
     "from your device to show you ads that suit you?\n"
     "You can change your answer at any time under Options.",
     "هذه اللعبة مجانية وتعرض إعلانات. هل تسمح لشركائنا الإعلانيين\n"
     "باستخدام بيانات جهازك لعرض إعلانات تناسبك؟\n"
     "يمكنك تغيير إجابتك في أي وقت من الإعدادات.",
     "Ce jeu est gratuit et affiche des publicités. Nos partenaires\n"
     "peuvent-ils utiliser les données de votre appareil pour des publicités adaptées ?\n"
     "Vous pouvez changer d'avis à tout moment dans les Options.",
     "Игра бесплатная и показывает рекламу. Разрешите ли вы партнёрам\n"
     "использовать данные устройства, чтобы показывать подходящую рекламу?\n"
     "Ответ можно изменить в любой момент в настройках.",
     "Este juego es gratuito y muestra anuncios. ¿Permites que nuestros socios\n"
     "usen datos de tu dispositivo para mostrarte anuncios a tu medida?\n"
     "Puedes cambiar tu respuesta cuando quieras en Opciones."),
    ("accept", "Accept", "موافق", "Accepter", "Принять", "Aceptar"),
    ("reject", "Reject", "رفض", "Refuser", "Отклонить", "Rechazar"),
    ("moreinfo", "More information", "مزيد من المعلومات", "En savoir plus", "Подробнее", "Más información"),
]

# The language buttons show each language in its own words.
NATIVE_NAMES = {"english": "English", "arabic": "العربية", "french": "Français", "russian": "Русский",
                "spanish": "Español"}
