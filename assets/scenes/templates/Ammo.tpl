# Made by tools/house/make_house.py; change the script, not this file.

# A shotgun shell.
template Ammo
  tag ammo
  # Its trigger collider is the landing volume.
  component HandObjectFalls
    ParentObject .
    spawnObject TempNavObjects
    ObjectLjud drop
  component Rigidbody
    mass 0.1
  component BoxCollider
    size 0.08 0.08 0.16
  component MeshRenderer
    size 0.07 0.07 0.16
    color 0.7 0.1 0.08
  component BoxCollider
    isTrigger true
    size 0.14 0.14 0.22
  object Botten
    pos 0 0 -0.07
    component MeshRenderer
      size 0.075 0.075 0.03
      color 0.62 0.5 0.22
      texture metal
