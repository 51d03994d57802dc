# Vettra's figure: a tall old woman, hunched, in a long dark dress and shawl,
# long grey hair down her back, a pale wrinkled face with sunken eyes and bony
# hands (assets/models/vettra.glb, made by tools/models/vettra.py). Her feet
# stand at the origin and she faces +z. The model's joints are the objects
# below: Hoft (hips), Hoft/Overkropp (the bent back), .../Huvud (head),
# .../Huvud/Kake (jaw), .../ArmV and .../ArmH (shoulders) with their elbows and
# hands, BenV and BenH (the legs under the dress) with knees and feet. Her clips
# (assets/anim/enemy) move them; what is not named here the model makes itself.
template VettraFigur
  component ModelRenderer
    model vettra
    node Vettra
  object Hoft
    object Overkropp
      object Huvud
        # The wet glint of her sunken eyes; the brain turns it red while the player holds the teddy.
        object VettraEyeColor
          pos -0.048 0.253 0.148
          component MeshRenderer
            shape sphere
            size 0.006 0.005 0.004
            color 0.588 0.588 0.588
          component VettraEyeGlow
            strength 0.6
          object OgaH
            pos 0.096 0 0
            component MeshRenderer
              shape sphere
              size 0.006 0.005 0.004
              color 0.588 0.588 0.588
