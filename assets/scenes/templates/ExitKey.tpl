# Made by tools/house/make_house.py; change the script, not this file.

# The big iron key to the front door.
template ExitKey
  tag exitkey
  # Its trigger collider is the landing volume.
  component HandObjectFalls
    ParentObject .
    spawnObject TempNavObjects
    ObjectLjud pickup_key
  component Rigidbody
    mass 0.2
  component BoxCollider
    size 0.51 0.06 0.18
  component MeshRenderer
    size 0.3375 0.03 0.05
    color 0.22 0.2 0.18
    texture metal
  component BoxCollider
    isTrigger true
    size 0.57 0.12 0.24
  object Ring
    pos -0.171 0 0
    component MeshRenderer
      shape cylinder
      size 0.16 0.03 0.16
      color 0.22 0.2 0.18
      texture metal
