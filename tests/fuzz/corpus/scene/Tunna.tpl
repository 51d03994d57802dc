# Made by tools/house/make_house.py; change the script, not this file.

# A barrel.
template Tunna
  static true
  component BoxCollider
    center 0 0.55 0
    size 0.8 1.1 0.8
  object Tunna
    pos 0 0.55 0
    component MeshRenderer
      shape cylinder
      size 0.8 1.1 0.8
      color 0.35 0.24 0.15
      texture wood
