# Made by tools/house/make_house.py; change the script, not this file.

# The lock of the shotgun.
template GunDel3
  tag shotgunp3
  # Its trigger collider is the landing volume.
  component HandObjectFalls
    ParentObject .
    spawnObject TempNavObjects
    ObjectLjud drop
  component Rigidbody
    mass 1
  component BoxCollider
    size 0.12 0.2 0.25
  component MeshRenderer
    size 0.09 0.12 0.22
    color 0.2 0.2 0.2
    texture metal
  component BoxCollider
    isTrigger true
    size 0.18 0.26 0.31
  object Avtryckare
    pos 0 -0.08 0.02
    component MeshRenderer
      size 0.03 0.06 0.05
      color 0.3 0.3 0.3
      texture metal
