# Made by tools/house/make_house.py; change the script, not this file.

# A wooden crate, one unit on a side.
template Lada
  static true
  component BoxCollider
    center 0 0.5 0
    size 1 1 1
  object Lada
    pos 0 0.5 0
    component MeshRenderer
      size 1 1 1
      color 0.42 0.32 0.22
      texture boards
      textureScale 1 1
