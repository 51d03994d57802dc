# Made by tools/house/make_house.py; change the script, not this file.

# A note with the combination of the code padlock.
template PadlockCode
  tag dpadlockCode
  # Its trigger collider is the landing volume.
  component HandObjectFalls
    ParentObject .
    spawnObject TempNavObjects
    ObjectLjud drop
  component Rigidbody
    mass 0.05
  component BoxCollider
    size 0.22 0.03 0.16
  component MeshRenderer
    size 0.22 0.01 0.16
    color 0.85 0.8 0.6
  component BoxCollider
    isTrigger true
    size 0.28 0.09 0.22
