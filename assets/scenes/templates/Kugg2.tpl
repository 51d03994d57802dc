# Made by tools/house/make_house.py; change the script, not this file.

# A larger cogwheel.
template Kugg2
  tag kugg2
  # Its trigger collider is the landing volume.
  component HandObjectFalls
    ParentObject .
    spawnObject TempNavObjects
    ObjectLjud drop
  component Rigidbody
    mass 1
  component BoxCollider
    size 0.62 0.1 0.62
  component MeshRenderer
    shape cylinder
    size 0.52 0.08 0.52
    color 0.5 0.42 0.3
    texture metal
  component BoxCollider
    isTrigger true
    size 0.68 0.16 0.68
  object Tander1
    pos 0 0 0
    component MeshRenderer
      size 0.64 0.08 0.08
      color 0.5 0.42 0.3
      texture metal
  object Tander2
    pos 0 0 0
    component MeshRenderer
      size 0.08 0.08 0.64
      color 0.5 0.42 0.3
      texture metal
