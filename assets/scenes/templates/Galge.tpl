# Made by tools/house/make_house.py; change the script, not this file.

# A coat stand with a coat and a hat.
template Galge
  # Its landing volume is the trigger collider that reaches to where the piece hits the floor first.
  component ObjectFallFloorMultiple
    ParentObject .
    spawnObject TempNavObjects
    ObjectLjud wood_clatter
  component Rigidbody
    mass 5
  component BoxCollider
    center 0 1.2 0
    size 0.6 2.4 0.6
  component BoxCollider
    isTrigger true
    center 0 2.25 0
    size 0.5 0.3 0.5
  object Fot
    pos 0 0.04 0
    component MeshRenderer
      shape cylinder
      size 0.6 0.08 0.6
      color 0.28 0.19 0.13
      texture wood
  object Stang
    pos 0 1.15 0
    component MeshRenderer
      shape cylinder
      size 0.08 2.2 0.08
      color 0.28 0.19 0.13
      texture wood
  object Rock
    pos 0 1.6 0.12
    component MeshRenderer
      size 0.55 1.2 0.2
      color 0.2 0.18 0.2
      texture fabric
  object Hatt
    pos 0 2.3 0
    component MeshRenderer
      shape cylinder
      size 0.4 0.15 0.4
      color 0.1 0.1 0.1
      texture fabric
