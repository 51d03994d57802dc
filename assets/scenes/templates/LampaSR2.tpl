# Made by tools/house/make_house.py; change the script, not this file.

# A bedside lamp.
template LampaSR2
  # Its landing volume is the trigger collider that reaches to where the piece hits the floor first.
  component objectFallFloor
    ParentObject .
    spawnObject TempNavObjects
    ObjectLjud lamp_crash
  component Rigidbody
    mass 1.5
  component BoxCollider
    center 0 0.28 0
    size 0.36 0.56 0.36
  component BoxCollider
    isTrigger true
    center 0 0.45 0
    size 0.44 0.2 0.44
  object Fot
    pos 0 0.15 0
    component MeshRenderer
      shape cylinder
      size 0.18 0.3 0.18
      color 0.6 0.55 0.45
  object Skarm
    pos 0 0.42 0
    component MeshRenderer
      shape cylinder
      size 0.36 0.26 0.36
      color 0.65 0.55 0.35
      texture fabric
      emission 0.35 0.25 0.1
  object Ljus
    pos 0 0.4 0
    component Light
      color 1 0.72 0.45
      intensity 1.6
      range 7
