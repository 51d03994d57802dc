# Made by tools/house/make_house.py; change the script, not this file.

# The crank of the well's winch.
template Brunnsvev
  tag brunnsvevpickup
  # Its trigger collider is the landing volume.
  component HandObjectFalls
    ParentObject .
    spawnObject TempNavObjects
    ObjectLjud drop
  component Rigidbody
    mass 1.5
  component BoxCollider
    center 0 0.1 0.1
    size 0.12 0.5 0.5
  component BoxCollider
    isTrigger true
    center 0 0.1 0.1
    size 0.18 0.56 0.56
  object Arm
    pos 0 0 0.2
    component MeshRenderer
      size 0.06 0.06 0.45
      color 0.2 0.2 0.2
      texture metal
  object Handtag
    pos 0 0.15 0.4
    component MeshRenderer
      shape cylinder
      size 0.07 0.3 0.07
      color 0.47 0.33 0.21
      texture wood
