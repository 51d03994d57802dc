# Made by tools/house/make_house.py; change the script, not this file.

# The key to the gun cabinet.
template WeaponKey
  tag weaponkey
  # Its trigger collider is the landing volume.
  component HandObjectFalls
    ParentObject .
    spawnObject TempNavObjects
    ObjectLjud pickup_key
  component Rigidbody
    mass 0.2
  component BoxCollider
    size 0.36 0.06 0.14
  component MeshRenderer
    size 0.225 0.03 0.05
    color 0.15 0.15 0.15
    texture metal
  component BoxCollider
    isTrigger true
    size 0.42 0.12 0.2
  object Ring
    pos -0.114 0 0
    component MeshRenderer
      shape cylinder
      size 0.12 0.03 0.12
      color 0.15 0.15 0.15
      texture metal
