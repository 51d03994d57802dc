# Made by tools/house/make_house.py; change the script, not this file.

# The stock of the shotgun.
template GunDel2
  tag shotgunp2
  # Its trigger collider is the landing volume.
  component HandObjectFalls
    ParentObject .
    spawnObject TempNavObjects
    ObjectLjud drop
  component Rigidbody
    mass 1
  component BoxCollider
    size 0.12 0.2 0.57
  component MeshRenderer
    size 0.1 0.18 0.55
    color 0.28 0.19 0.13
    texture wood
  component BoxCollider
    isTrigger true
    size 0.18 0.26 0.63
