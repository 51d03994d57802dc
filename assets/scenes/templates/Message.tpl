# Made by tools/house/make_house.py; change the script, not this file.

# A note in a shaking hand.
template Message
  tag message
  # Its trigger collider is the landing volume.
  component HandObjectFalls
    ParentObject .
    spawnObject TempNavObjects
    ObjectLjud drop
  component Rigidbody
    mass 0.05
  component BoxCollider
    size 0.3 0.03 0.22
  component MeshRenderer
    size 0.3 0.01 0.22
    color 0.8 0.78 0.7
  component BoxCollider
    isTrigger true
    size 0.36 0.09 0.28
  object Skrift
    pos 0 0.006 0
    component MeshRenderer
      size 0.22 0.005 0.14
      color 0.3 0.05 0.05
