# Made by tools/house/make_house.py; change the script, not this file.

# A metal can on the shelf of the outhouse.
template MetalCanOuthouse
  # Its landing volume is the trigger collider that reaches to where the piece hits the floor first.
  component ObjectFallFloorMultiple
    ParentObject .
    spawnObject TempNavObjects
    ObjectLjud metal_clang
  component Rigidbody
    mass 1
  component BoxCollider
    center 0 0.22 0
    size 0.3 0.45 0.3
  component BoxCollider
    isTrigger true
    center 0 0.22 0
    size 0.36 0.5 0.36
  object Burk
    pos 0 0.22 0
    component MeshRenderer
      shape cylinder
      size 0.3 0.45 0.3
      color 0.4 0.42 0.38
      texture metal
