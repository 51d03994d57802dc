# Made by tools/house/make_house.py; change the script, not this file.

# A wooden box standing on a crate.
template WoodenBox
  # Its landing volume is the trigger collider that reaches to where the piece hits the floor first.
  component ObjectFallFloorMultiple
    ParentObject .
    spawnObject TempNavObjects
    ObjectLjud wood_clatter
  component Rigidbody
    mass 8
  component BoxCollider
    center 0 0.4 0
    size 0.8 0.8 0.8
  component BoxCollider
    isTrigger true
    center 0 0.4 0
    size 0.9 0.9 0.9
  object Lada
    pos 0 0.4 0
    component MeshRenderer
      size 0.8 0.8 0.8
      color 0.45 0.34 0.22
      texture boards
      textureScale 1 1
