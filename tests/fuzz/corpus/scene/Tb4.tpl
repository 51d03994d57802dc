# Made by tools/house/make_house.py; change the script, not this file.

# Piece 4 of the painting in the living room.
template Tb4
  tag tb4
  # Its trigger collider is the landing volume.
  component HandObjectFalls
    ParentObject .
    spawnObject TempNavObjects
    ObjectLjud drop
  component Rigidbody
    mass 0.3
  component BoxCollider
    size 0.42 0.04 0.34
  component MeshRenderer
    size 0.4 0.02 0.32
    color 0.3 0.3 0.25
  component BoxCollider
    isTrigger true
    size 0.48 0.1 0.4
