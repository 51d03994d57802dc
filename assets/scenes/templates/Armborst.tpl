# Made by tools/house/make_house.py; change the script, not this file.

# A crossbow.
template Armborst
  tag armborst
  # Its trigger collider is the landing volume.
  component HandObjectFalls
    ParentObject .
    spawnObject TempNavObjects
    ObjectLjud drop
  component Rigidbody
    mass 2
  component BoxCollider
    size 0.9 0.2 0.9
  component MeshRenderer
    size 0.08 0.1 0.8
    color 0.28 0.19 0.13
    texture wood
  component BoxCollider
    isTrigger true
    size 0.96 0.26 0.96
  object Bage
    pos 0 0 0.3
    component MeshRenderer
      size 0.9 0.05 0.08
      color 0.2 0.2 0.2
      texture metal
  object Strang
    pos 0 0.01 0.18
    component MeshRenderer
      size 0.85 0.01 0.01
      color 0.7 0.7 0.6
