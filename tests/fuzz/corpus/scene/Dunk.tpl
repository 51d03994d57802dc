# Made by tools/house/make_house.py; change the script, not this file.

# A small tin drum standing on the floor.
template Dunk
  static true
  component BoxCollider
    center 0 0.3 0
    size 0.55 0.6 0.55
  object Trumma
    pos 0 0.3 0
    component MeshRenderer
      shape cylinder
      size 0.55 0.6 0.55
      color 0.42 0.4 0.35
      texture metal
