# Made by tools/house/make_house.py; change the script, not this file.

# A tranquilliser dart for the crossbow.
template Arrow
  tag arrow
  # Its trigger collider is the landing volume.
  component HandObjectFalls
    ParentObject .
    spawnObject TempNavObjects
    ObjectLjud drop
  component Rigidbody
    mass 0.1
  component BoxCollider
    size 0.06 0.06 0.55
  component MeshRenderer
    size 0.025 0.025 0.5
    color 0.47 0.33 0.21
    texture wood
  component BoxCollider
    isTrigger true
    size 0.12 0.12 0.61
  object Spets
    pos 0 0 0.27
    component MeshRenderer
      shape sphere
      size 0.04 0.06 0.04
      color 0.7 0.1 0.1
