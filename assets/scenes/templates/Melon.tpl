# Made by tools/house/make_house.py; change the script, not this file.

# A melon. Something rattles inside.
template Melon
  tag melon
  # Its trigger collider is the landing volume.
  component HandObjectFalls
    ParentObject .
    spawnObject TempNavObjects
    ObjectLjud thud
  component Rigidbody
    mass 2
  component SphereCollider
    radius 0.22
  component MeshRenderer
    shape sphere
    size 0.45 0.4 0.45
    color 0.3 0.55 0.2
    texture grass
  component BoxCollider
    isTrigger true
    size 0.5 0.46 0.5
