# Made by tools/house/make_house.py; change the script, not this file.

# A chair that can be knocked over.
template ChairSR1
  # Its landing volume is the trigger collider that reaches to where the piece hits the floor first.
  component ObjectFallFloorMultiple
    ParentObject .
    spawnObject TempNavObjects
    ObjectLjud wood_clatter
  component Rigidbody
    mass 4
  component BoxCollider
    center 0 0.85 0
    size 0.6 1.7 0.6
  component BoxCollider
    isTrigger true
    center 0 1.6 -0.28
    size 0.66 0.18 0.14
  object Sits
    pos 0 0.29 0
    component MeshRenderer
      size 0.6 0.58 0.6
      color 0.47 0.33 0.21
      texture wood
  object Rygg
    pos 0 1.15 -0.28
    component MeshRenderer
      size 0.6 1.1 0.05
      color 0.47 0.33 0.21
      texture wood
