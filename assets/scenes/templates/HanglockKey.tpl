# Made by tools/house/make_house.py; change the script, not this file.

# The key to the padlock on the front door.
template HanglockKey
  tag hanglockkey
  # Its trigger collider is the landing volume.
  component HandObjectFalls
    ParentObject .
    spawnObject TempNavObjects
    ObjectLjud pickup_key
  component Rigidbody
    mass 0.2
  component BoxCollider
    size 0.32 0.06 0.12
  component MeshRenderer
    size 0.195 0.03 0.05
    color 0.45 0.46 0.48
    texture metal
  component BoxCollider
    isTrigger true
    size 0.38 0.12 0.18
  object Ring
    pos -0.0988 0 0
    component MeshRenderer
      shape cylinder
      size 0.1 0.03 0.1
      color 0.45 0.46 0.48
      texture metal
