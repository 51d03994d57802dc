# The bear trap she lays at her heels after a search: open jaws on a round
# plate. It drops to the floor, waits two minutes for a foot and then goes; the
# player walking in is held fast, an item or a shot snaps it harmlessly.
template BearTrap
  tag beartrap
  component BearTrap
    spawnObject TempNavObjects
    ObjectLjud trap_snap
    BeartrapOnFloor thud
    timer 120
  component Animation
    clips enemy/Beartrap
    playAutomatically false
  component AudioSource
    playOnAwake false
    spatialBlend 1
    maxDistance 25
  component Rigidbody
    mass 4
    freezeRotation true
  # The plate it lies on (what the look ray sees), and the volume a foot steps into.
  component BoxCollider
    center 0 0.03 0
    size 0.9 0.06 0.9
  component BoxCollider
    isTrigger true
    center 0 0.15 0
    size 0.9 0.3 0.9
  object Platta
    pos 0 0.02 0
    component MeshRenderer
      shape cylinder
      size 0.5 0.04 0.5
      color 0.22 0.2 0.18
      texture metal
  object KakeV
    pos -0.3 0.06 0
    rot 0 0 -70
    component MeshRenderer
      size 0.03 0.14 0.72
      color 0.3 0.28 0.26
      texture metal
  object KakeH
    pos 0.3 0.06 0
    rot 0 0 70
    component MeshRenderer
      size 0.03 0.14 0.72
      color 0.3 0.28 0.26
      texture metal
  object Fjader
    pos 0 0.04 0.42
    component MeshRenderer
      size 0.1 0.05 0.3
      color 0.2 0.19 0.18
      texture metal
  object Kedja
    pos 0 0.02 -0.5
    component MeshRenderer
      shape cylinder
      size 0.04 0.02 0.4
      color 0.25 0.24 0.22
      texture metal
