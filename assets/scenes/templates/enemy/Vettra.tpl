# Vettra: her figure with the navigation agent that walks it, the brain, her
# eye, her ears' counterpart (the volume around her), the rays she looks for
# doors and the ground with, and her voice. Everything of hers is on layer 10,
# which her own eye looks through. The references into the house are set where
# the template is used (house/vettra.part).
template Vettra
  tag vettra
  layer 10
  component EnemyAIVettra
    # The day start switches her on.
    enabled false
    vettraEye ./VettraEye
    animationHolder ./VettraBody
    doorRay ./DoorRay
    checkGround ./CheckGround
    vettraSounds ./VettraSounds
    vettraDisaper ./VettraBody
    vettraEyeColor ./VettraBody/Hoft/Overkropp/Huvud/VettraEyeColor
    bearTrapSP ./BearTrapSP
    bearTrap BearTrap
    vettraRagdoll VettraRagdoll
    vettraForceRagdoll VettraForceRagdoll
    speed 3
    attackDistance 4
    playerCaughtLastTime false
  component NavMeshAgent
    speed 1.2
    angularSpeed 300
    acceleration 12
    radius 0.45
    height 2.8
  # Moved by her agent; it carries her volumes along and pushes what lies in her way.
  component Rigidbody
    isKinematic true
    useGravity false
  # Her body: what the player bumps into, the gun hits and the house's volumes feel.
  component CapsuleCollider
    center 0 1.4 0
    radius 0.45
    height 2.8
  # The volume around her: a player standing in it is near her. Flat, so that
  # it does not reach through the floor above or below her.
  object VettraTrigger
    layer 10
    pos 0 1.5 0
    component BoxCollider
      isTrigger true
      size 7 3.2 7
  # Close range: a player near her this close is seen.
  object VettraSeePlayerTrigger
    layer 10
    pos 0 1.4 0
    component SphereCollider
      isTrigger true
      radius 2.3
    component vettraSeePlayerTrigger
      vettra ../
  object VettraEye
    layer 10
    pos 0 2.5 0.22
    # Only for the view test: never drawn.
    component Camera
      enabled false
      fieldOfView 70
      nearClip 0.05
      farClip 60
    component EnemyEye
      eyePoint .
      target Player
      vettra ../
      playerCrouch PlayerHukarSigButton
  object DoorRay
    pos 0 1.6 0.3
  object CheckGround
    pos 0 1.2 0
  # Where the trap she lays after a search lands: at her heels.
  object BearTrapSP
    pos 0 0.3 -1.3
  object VettraSounds
    pos 0 2.4 0
    component AudioSource
      playOnAwake false
      spatialBlend 1
      minDistance 2
      maxDistance 30
    component VettraSounds
      Vlaugh vettra_line_en1 vettra_line_en2 vettra_line_en3
      VlaughAR vettra_line_ar1 vettra_line_ar2 vettra_line_ar3
      VlaughFR vettra_line_fr1 vettra_line_fr2 vettra_line_fr3
      VlaughESP vettra_line_es1 vettra_line_es2 vettra_line_es3
      VlaughRU vettra_line_ru1 vettra_line_ru2 vettra_line_ru3
      skratt vettra_laugh
  use VettraFigur as VettraBody
    component Animation
      clips enemy/idle enemy/Walk enemy/Look enemy/lookBed enemy/arrowHit enemy/Hit enemy/Grab
      clip enemy/idle
    component AudioSource
      playOnAwake false
      spatialBlend 1
      minDistance 1.5
      maxDistance 25
    component VettraFootstep
      footstepVettra vettra_step1 vettra_step2
      footstepGrusVettra footstep_gravel1 footstep_gravel2 footstep_gravel3
    # Her dress: the stored "vettraIndex" picks its cloth.
    component VettraTextureManager
      material Dress
      texture own wallpaper
