# Made by tools/house/make_house.py; change the script, not this file.

# A small table that can be pushed over.
template LitetBordSR3
  # Its landing volume is the trigger collider that reaches to where the piece hits the floor first.
  component objectFallFloor
    ParentObject .
    spawnObject TempNavObjects
    ObjectLjud wood_clatter
  component Rigidbody
    mass 6
  component BoxCollider
    center 0 0.4 0
    size 0.85 0.8 0.85
  component BoxCollider
    isTrigger true
    center 0 0.78 0
    size 0.95 0.12 0.95
  object Skiva
    pos 0 0.78 0
    component MeshRenderer
      size 0.85 0.05 0.85
      color 0.28 0.19 0.13
      texture wood
  object Fot
    pos 0 0.4 0
    component MeshRenderer
      shape cylinder
      size 0.1 0.76 0.1
      color 0.28 0.19 0.13
      texture wood
  object Platta
    pos 0 0.03 0
    component MeshRenderer
      shape cylinder
      size 0.5 0.06 0.5
      color 0.28 0.19 0.13
      texture wood
