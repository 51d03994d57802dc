# Made by tools/house/make_house.py; change the script, not this file.

# A claw hammer.
template Hammare
  tag hammer
  # Its trigger collider is the landing volume.
  component HandObjectFalls
    ParentObject .
    spawnObject TempNavObjects
    ObjectLjud drop
  component Rigidbody
    mass 1
  component BoxCollider
    size 0.3 0.1 0.62
  component MeshRenderer
    size 0.06 0.06 0.55
    color 0.47 0.33 0.21
    texture wood
  component BoxCollider
    isTrigger true
    size 0.36 0.16 0.68
  object Huvud
    pos 0 0 0.24
    component MeshRenderer
      size 0.28 0.09 0.09
      color 0.45 0.46 0.48
      texture metal
