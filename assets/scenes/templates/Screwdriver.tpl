# Made by tools/house/make_house.py; change the script, not this file.

# A screwdriver with a yellow handle.
template Screwdriver
  tag screwdriver
  # Its trigger collider is the landing volume.
  component HandObjectFalls
    ParentObject .
    spawnObject TempNavObjects
    ObjectLjud drop
  component Rigidbody
    mass 0.3
  component BoxCollider
    size 0.08 0.08 0.45
  component BoxCollider
    isTrigger true
    size 0.14 0.14 0.51
  object Handtag
    pos 0 0 -0.12
    rot 90 0 0
    component MeshRenderer
      shape cylinder
      size 0.07 0.2 0.07
      color 0.8 0.65 0.1
  object Klinga
    pos 0 0 0.1
    rot 90 0 0
    component MeshRenderer
      shape cylinder
      size 0.02 0.26 0.02
      color 0.45 0.46 0.48
      texture metal
