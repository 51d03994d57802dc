# Made by tools/house/make_house.py; change the script, not this file.

# A standard lamp; it lights the corner it stands in, and falls with a crash.
template RumBVLampa
  # Its landing volume is the trigger collider that reaches to where the piece hits the floor first.
  component objectFallFloor
    ParentObject .
    spawnObject TempNavObjects
    ObjectLjud lamp_crash
  component Rigidbody
    mass 4
  component BoxCollider
    center 0 1.125 0
    size 0.5 2.25 0.5
  component BoxCollider
    isTrigger true
    center 0 2.05 0
    size 0.65 0.45 0.65
  object Fot
    pos 0 0.03 0
    component MeshRenderer
      shape cylinder
      size 0.5 0.06 0.5
      color 0.2 0.18 0.15
      texture metal
  object Stang
    pos 0 1.05 0
    component MeshRenderer
      shape cylinder
      size 0.05 2 0.05
      color 0.2 0.18 0.15
      texture metal
  object Skarm
    pos 0 2.05 0
    component MeshRenderer
      shape cylinder
      size 0.55 0.4 0.55
      color 0.6 0.5 0.32
      texture fabric
      emission 0.3 0.22 0.1
  object Ljus
    pos 0 1.85 0
    component Light
      color 1 0.72 0.45
      intensity 1.32
      range 9
