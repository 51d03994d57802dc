# Made by tools/house/make_house.py; change the script, not this file.

# A candlestick.
template LjusstakeCellar
  # Its landing volume is the trigger collider that reaches to where the piece hits the floor first.
  component ljusstakeFallFloar
    ParentObject .
    spawnObject TempNavObjects
    ObjectLjud metal_clang
  component CapsuleCollider
    center 0 0.35 0
    radius 0.08
    height 0.7
  component Rigidbody
    mass 1
  component BoxCollider
    center 0 0.05 0
    size 0.2 0.1 0.2
  component BoxCollider
    isTrigger true
    center 0 0.58 0
    size 0.16 0.25 0.16
  object Fot
    pos 0 0.03 0
    component MeshRenderer
      shape cylinder
      size 0.2 0.06 0.2
      color 0.55 0.45 0.2
      texture metal
  object Pipa
    pos 0 0.25 0
    component MeshRenderer
      shape cylinder
      size 0.06 0.4 0.06
      color 0.55 0.45 0.2
      texture metal
  object Ljus
    pos 0 0.55 0
    component MeshRenderer
      shape cylinder
      size 0.05 0.2 0.05
      color 0.85 0.82 0.7
  object Laga
    pos 0 0.68 0
    component MeshRenderer
      shape sphere
      size 0.03 0.06 0.03
      color 1 0.8 0.4
      emission 1 0.7 0.3
      receiveLight false
