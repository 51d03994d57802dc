# Made by tools/house/make_house.py; change the script, not this file.

# A blue porcelain vase.
template Vas
  tag vas
  # Its trigger collider is the landing volume.
  component HandObjectFalls
    ParentObject .
    spawnObject TempNavObjects
    ObjectLjud vase_crash
  component Rigidbody
    mass 1.5
  component BoxCollider
    center 0 0.3 0
    size 0.35 0.6 0.35
  component BoxCollider
    isTrigger true
    center 0 0.3 0
    size 0.41 0.66 0.41
  object Kropp
    pos 0 0.22 0
    component MeshRenderer
      shape sphere
      size 0.34 0.44 0.34
      color 0.25 0.35 0.6
  object Hals
    pos 0 0.5 0
    component MeshRenderer
      shape cylinder
      size 0.14 0.2 0.14
      color 0.25 0.35 0.6
