# Made by tools/house/make_house.py; change the script, not this file.

# A tall white vase.
template Vas2
  tag vas2
  # Its trigger collider is the landing volume.
  component HandObjectFalls
    ParentObject .
    spawnObject TempNavObjects
    ObjectLjud vase_crash
  component Rigidbody
    mass 1.5
  component BoxCollider
    center 0 0.4 0
    size 0.3 0.8 0.3
  component BoxCollider
    isTrigger true
    center 0 0.4 0
    size 0.36 0.86 0.36
  object Kropp
    pos 0 0.35 0
    component MeshRenderer
      shape cylinder
      size 0.28 0.7 0.28
      color 0.75 0.72 0.65
