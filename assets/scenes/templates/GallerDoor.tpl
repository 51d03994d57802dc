# Made by tools/house/make_house.py; change the script, not this file.

# An old barred door leaning against the wall.
template GallerDoor
  # Its landing volume is the trigger collider that reaches to where the piece hits the floor first.
  component ObjectFallFloorMultiple
    ParentObject .
    spawnObject TempNavObjects
    ObjectLjud metal_clang
  component Rigidbody
    mass 25
  component BoxCollider
    center 0 1.5 0
    size 1.6 3 0.1
  component BoxCollider
    isTrigger true
    center 0 2.9 0
    size 1.7 0.25 0.2
  object RamV
    pos -0.75 1.5 0
    component MeshRenderer
      size 0.08 3 0.08
      color 0.25 0.25 0.27
      texture metal
  object RamH
    pos 0.75 1.5 0
    component MeshRenderer
      size 0.08 3 0.08
      color 0.25 0.25 0.27
      texture metal
  object RamO
    pos 0 2.96 0
    component MeshRenderer
      size 1.6 0.08 0.08
      color 0.25 0.25 0.27
      texture metal
  object RamN
    pos 0 0.04 0
    component MeshRenderer
      size 1.6 0.08 0.08
      color 0.25 0.25 0.27
      texture metal
  object Stav1
    pos -0.45 1.5 0
    component MeshRenderer
      shape cylinder
      size 0.05 2.9 0.05
      color 0.25 0.25 0.27
      texture metal
  object Stav2
    pos -0.15 1.5 0
    component MeshRenderer
      shape cylinder
      size 0.05 2.9 0.05
      color 0.25 0.25 0.27
      texture metal
  object Stav3
    pos 0.15 1.5 0
    component MeshRenderer
      shape cylinder
      size 0.05 2.9 0.05
      color 0.25 0.25 0.27
      texture metal
  object Stav4
    pos 0.45 1.5 0
    component MeshRenderer
      shape cylinder
      size 0.05 2.9 0.05
      color 0.25 0.25 0.27
      texture metal
