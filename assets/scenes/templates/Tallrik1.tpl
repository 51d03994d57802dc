# Made by tools/house/make_house.py; change the script, not this file.

# A plate standing on edge in the rack; it breaks when it falls.
template Tallrik1
  # Its landing volume is the trigger collider that reaches to where the piece hits the floor first.
  component ObjectFallFloorDestroys
    ParentObject .
    spawnObject TempNavObjects
    ObjectLjud plate_crash
  component Rigidbody
    mass 0.5
  component BoxCollider
    size 0.48 0.48 0.04
  component BoxCollider
    isTrigger true
    size 0.54 0.54 0.1
  object Tallrik
    pos 0 0 0
    rot 90 0 0
    component MeshRenderer
      shape cylinder
      size 0.5 0.03 0.5
      color 0.82 0.82 0.78
  object Kant
    pos 0 0 0.018
    rot 90 0 0
    component MeshRenderer
      shape cylinder
      size 0.36 0.01 0.36
      color 0.2 0.3 0.6
