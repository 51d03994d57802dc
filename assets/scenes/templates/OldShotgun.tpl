# Made by tools/house/make_house.py; change the script, not this file.

# The old shotgun, put together.
template OldShotgun
  tag shotgun
  # Its trigger collider is the landing volume.
  component HandObjectFalls
    ParentObject .
    spawnObject TempNavObjects
    ObjectLjud drop
  component Rigidbody
    mass 3
  component BoxCollider
    size 0.14 0.22 1.3
  component MeshRenderer
    size 0.09 0.1 0.2
    color 0.2 0.2 0.2
    texture metal
  component BoxCollider
    isTrigger true
    size 0.2 0.28 1.36
  object Kolv
    pos 0 -0.03 -0.4
    component MeshRenderer
      size 0.1 0.18 0.5
      color 0.28 0.19 0.13
      texture wood
  object Pipa
    pos 0 0.03 0.25
    rot 90 0 0
    component MeshRenderer
      shape cylinder
      size 0.06 0.8 0.06
      color 0.15 0.15 0.16
      texture metal
