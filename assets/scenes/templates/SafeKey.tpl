# Made by tools/house/make_house.py; change the script, not this file.

# The safe key.
template SafeKey
  tag safekey
  # Its trigger collider is the landing volume.
  component HandObjectFalls
    ParentObject .
    spawnObject TempNavObjects
    ObjectLjud pickup_key
  component Rigidbody
    mass 0.2
  component BoxCollider
    size 0.36 0.06 0.12
  component MeshRenderer
    size 0.225 0.03 0.05
    color 0.62 0.5 0.22
    texture metal
  component BoxCollider
    isTrigger true
    size 0.42 0.12 0.18
  object Ring
    pos -0.114 0 0
    component MeshRenderer
      shape cylinder
      size 0.1 0.03 0.1
      color 0.62 0.5 0.22
      texture metal
