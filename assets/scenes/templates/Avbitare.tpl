# Made by tools/house/make_house.py; change the script, not this file.

# Wire cutters with red handles.
template Avbitare
  tag avbitare
  # Its trigger collider is the landing volume.
  component HandObjectFalls
    ParentObject .
    spawnObject TempNavObjects
    ObjectLjud drop
  component Rigidbody
    mass 0.6
  component BoxCollider
    size 0.2 0.06 0.5
  component MeshRenderer
    size 0.12 0.04 0.3
    color 0.7 0.1 0.08
  component BoxCollider
    isTrigger true
    size 0.26 0.12 0.56
  object Kaftar
    pos 0 0 0.22
    component MeshRenderer
      size 0.08 0.04 0.16
      color 0.45 0.46 0.48
      texture metal
