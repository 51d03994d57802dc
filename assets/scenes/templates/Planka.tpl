# Made by tools/house/make_house.py; change the script, not this file.

# A long plank; it bridges the hole in the loft floor.
template Planka
  tag plankawalk
  # Its trigger collider is the landing volume.
  component HandObjectFalls
    ParentObject .
    spawnObject TempNavObjects
    ObjectLjud thud
  component Rigidbody
    mass 3
  component BoxCollider
    size 0.36 0.07 2.6
  component MeshRenderer
    size 0.34 0.06 2.6
    color 0.47 0.33 0.21
    texture wood
  component BoxCollider
    isTrigger true
    size 0.42 0.13 2.66
