# Made by tools/house/make_house.py; change the script, not this file.

# The car key.
template CarKey
  tag carkey
  # Its trigger collider is the landing volume.
  component HandObjectFalls
    ParentObject .
    spawnObject TempNavObjects
    ObjectLjud pickup_key
  component Rigidbody
    mass 0.2
  component BoxCollider
    size 0.34 0.06 0.16
  component MeshRenderer
    size 0.21 0.03 0.05
    color 0.45 0.46 0.48
    texture metal
  component BoxCollider
    isTrigger true
    size 0.4 0.12 0.22
  object Ring
    pos -0.1064 0 0
    component MeshRenderer
      shape cylinder
      size 0.14 0.03 0.14
      color 0.05 0.05 0.05
      texture metal
