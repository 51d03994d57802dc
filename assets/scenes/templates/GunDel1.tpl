# Made by tools/house/make_house.py; change the script, not this file.

# The barrel of the shotgun.
template GunDel1
  tag shotgunp1
  # Its trigger collider is the landing volume.
  component HandObjectFalls
    ParentObject .
    spawnObject TempNavObjects
    ObjectLjud drop
  component Rigidbody
    mass 1
  component BoxCollider
    size 0.1 0.1 0.82
  component BoxCollider
    isTrigger true
    size 0.16 0.16 0.88
  object Pipa
    pos 0 0 0
    rot 90 0 0
    component MeshRenderer
      shape cylinder
      size 0.06 0.8 0.06
      color 0.15 0.15 0.16
      texture metal
