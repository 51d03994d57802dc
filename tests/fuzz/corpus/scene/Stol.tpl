# Made by tools/house/make_house.py; change the script, not this file.

# A kitchen chair; it faces local +z.
template Stol
  static true
  component BoxCollider
    center 0 0.5 0
    size 0.6 1 0.6
  object Sits
    pos 0 0.29 0
    component MeshRenderer
      size 0.6 0.58 0.6
      color 0.47 0.33 0.21
      texture wood
  object Rygg
    pos 0 1.1 -0.28
    component MeshRenderer
      size 0.6 1 0.05
      color 0.47 0.33 0.21
      texture wood
