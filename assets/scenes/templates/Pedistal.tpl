# Made by tools/house/make_house.py; change the script, not this file.

# A pedestal with a stone bust.
template Pedistal
  # Its landing volume is the trigger collider that reaches to where the piece hits the floor first.
  component ObjectFallFloorMultiple
    ParentObject .
    spawnObject TempNavObjects
    ObjectLjud wood_clatter
  component Rigidbody
    mass 15
  component BoxCollider
    center 0 1.02 0
    size 0.45 2.05 0.45
  component BoxCollider
    isTrigger true
    center 0 1.8 0
    size 0.5 0.5 0.5
  component NavMeshObstacle
    center 0 1.02 0
    size 0.45 2.05 0.45
    carve true
  object Pelare
    pos 0 0.65 0
    component MeshRenderer
      size 0.45 1.3 0.45
      color 0.7 0.68 0.64
      texture stone
  object Byst
    pos 0 1.5 0
    component MeshRenderer
      size 0.45 0.4 0.28
      color 0.75 0.73 0.7
      texture stone
  object Huvud
    pos 0 1.85 0
    component MeshRenderer
      shape sphere
      size 0.3 0.36 0.3
      color 0.75 0.73 0.7
      texture stone
