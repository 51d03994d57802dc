# Made by tools/house/make_house.py; change the script, not this file.

# A car battery: it works the battery lock on the front door.
template Battery
  tag battery
  # Its trigger collider is the landing volume.
  component HandObjectFalls
    ParentObject .
    spawnObject TempNavObjects
    ObjectLjud thud
  component Rigidbody
    mass 2
  component BoxCollider
    size 0.3 0.26 0.2
  component MeshRenderer
    size 0.3 0.24 0.2
    color 0.08 0.08 0.08
  component BoxCollider
    isTrigger true
    size 0.36 0.32 0.26
  object PolPlus
    pos -0.08 0.14 0
    component MeshRenderer
      shape cylinder
      size 0.05 0.04 0.05
      color 0.7 0.1 0.1
