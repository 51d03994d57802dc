# Made by tools/house/make_house.py; change the script, not this file.

# A bed; its head end is at local -z.
template Bed
  static true
  component BoxCollider
    center 0 0.4 0
    size 1.9 0.8 3.3
  object Ram
    pos 0 0.3 0
    component MeshRenderer
      size 1.9 0.6 3.3
      color 0.28 0.19 0.13
      texture wood
  object Tacke
    pos 0 0.7 0.3
    component MeshRenderer
      size 1.85 0.2 2.7
      color 0.35 0.3 0.38
      texture fabric
  object Kudde
    pos 0 0.83 -1.25
    component MeshRenderer
      size 1.2 0.16 0.5
      color 0.78 0.76 0.7
      texture fabric
  object Huvudgavel
    pos 0 0.8 -1.62
    component MeshRenderer
      size 1.9 1.6 0.08
      color 0.28 0.19 0.13
      texture wood
