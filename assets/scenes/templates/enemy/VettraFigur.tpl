# Vettra's figure: an old woman, a little bent, in a long dark dress and shawl,
# long grey hair down her back and a pale face that shows in the dark. Her
# feet stand at the origin and she faces +z. The clips move the joints:
# Hoft (hips, carries the dress and the upper body), Hoft/Overkropp (bends
# forward), .../Huvud (head), .../ArmV and .../ArmH (shoulders), BenV and BenH
# (hips, the legs under the dress).
template VettraFigur
  object Hoft
    pos 0 1.3 0
    object Kjol
      pos 0 -0.5 0
      component MeshRenderer
        shape cylinder
        size 0.95 1.0 0.8
        color 0.1 0.08 0.09
        texture fabric
    object Fall
      pos 0 -0.88 0
      component MeshRenderer
        shape cylinder
        size 1.06 0.26 0.92
        color 0.08 0.07 0.08
        texture fabric
    object Forklade
      pos 0 -0.42 0.41
      component MeshRenderer
        size 0.56 0.92 0.03
        color 0.22 0.2 0.17
        texture fabric
    object Overkropp
      rot 14 0 0
      object Liv
        pos 0 0.4 0
        component MeshRenderer
          shape capsule
          size 0.8 0.95 0.56
          color 0.1 0.08 0.09
          texture fabric
      object Sjal
        pos 0 0.78 -0.02
        rot 6 0 0
        component MeshRenderer
          size 0.88 0.2 0.6
          color 0.21 0.19 0.18
          texture fabric
      object Hals
        pos 0 0.9 0.03
        component MeshRenderer
          shape cylinder
          size 0.16 0.2 0.16
          color 0.78 0.75 0.68
          emission 0.1 0.1 0.09
      object Huvud
        pos 0 0.98 0.05
        object Ansikte
          pos 0 0.22 0.02
          component MeshRenderer
            shape sphere
            size 0.38 0.48 0.4
            color 0.86 0.83 0.76
            emission 0.16 0.15 0.13
        object Nasa
          pos 0 0.2 0.22
          component MeshRenderer
            size 0.06 0.13 0.08
            color 0.82 0.77 0.7
            emission 0.12 0.11 0.1
        object Mun
          pos 0 0.08 0.2
          component MeshRenderer
            size 0.14 0.025 0.02
            color 0.25 0.08 0.08
        # Deep-set eyes; the brain turns their glint red while the player holds the teddy.
        object Ogonhalor
          pos 0 0.27 0.185
          component MeshRenderer
            size 0.27 0.08 0.04
            color 0.12 0.1 0.1
        object VettraEyeColor
          pos 0 0.27 0.2
          component MeshRenderer
            size 0.24 0.035 0.03
            color 0.588 0.588 0.588
          component VettraEyeGlow
            strength 0.6
        # Long grey hair, parted in the middle, hanging down her back and past her face.
        object Har
          pos 0 0.35 -0.03
          component MeshRenderer
            shape sphere
            size 0.45 0.34 0.47
            color 0.7 0.7 0.68
            emission 0.08 0.08 0.08
        object HarBak
          pos 0 -0.3 -0.21
          rot -10 0 0
          component MeshRenderer
            size 0.5 1.25 0.1
            color 0.66 0.66 0.64
            emission 0.06 0.06 0.06
        object HarV
          pos -0.21 -0.08 0.01
          component MeshRenderer
            size 0.07 0.85 0.3
            color 0.66 0.66 0.64
            emission 0.06 0.06 0.06
        object HarH
          pos 0.21 -0.08 0.01
          component MeshRenderer
            size 0.07 0.85 0.3
            color 0.66 0.66 0.64
            emission 0.06 0.06 0.06
      object ArmV
        pos -0.44 0.72 0
        rot 0 0 4
        object Arm
          pos 0 -0.42 0
          component MeshRenderer
            shape capsule
            size 0.17 0.85 0.17
            color 0.1 0.08 0.09
            texture fabric
        object Hand
          pos 0 -0.9 0.02
          component MeshRenderer
            shape sphere
            size 0.15 0.18 0.12
            color 0.84 0.8 0.73
            emission 0.12 0.11 0.1
      object ArmH
        pos 0.44 0.72 0
        rot 0 0 -4
        object Arm
          pos 0 -0.42 0
          component MeshRenderer
            shape capsule
            size 0.17 0.85 0.17
            color 0.1 0.08 0.09
            texture fabric
        object Hand
          pos 0 -0.9 0.02
          component MeshRenderer
            shape sphere
            size 0.15 0.18 0.12
            color 0.84 0.8 0.73
            emission 0.12 0.11 0.1
  object BenV
    pos -0.17 1.3 0
    object Ben
      pos 0 -0.62 0
      component MeshRenderer
        shape capsule
        size 0.15 1.2 0.15
        color 0.13 0.12 0.12
    object Sko
      pos 0 -1.25 0.06
      component MeshRenderer
        size 0.16 0.1 0.3
        color 0.05 0.04 0.04
  object BenH
    pos 0.17 1.3 0
    object Ben
      pos 0 -0.62 0
      component MeshRenderer
        shape capsule
        size 0.15 1.2 0.15
        color 0.13 0.12 0.12
    object Sko
      pos 0 -1.25 0.06
      component MeshRenderer
        size 0.16 0.1 0.3
        color 0.05 0.04 0.04
