# Made by tools/house/make_house.py; change the script, not this file.

# Glass door of a display cabinet.
template VitrinDoorHall
  tag vitrindoorRclosed
  # This object is the hinge: its clips turn it about its own origin.
  component openCloseVitrindoorR
    Innerdoor .
    doorLjud door_open
  component Animation
    clips house/VitrindoorHallOpen house/VitrindoorHallClose
    playAutomatically false
  component AudioSource
    playOnAwake false
    spatialBlend 1
    maxDistance 30
  component BoxCollider
    center 0.29 0.95 0
    size 0.58 1.9 0.05
  # carves only while the door stands open
  component NavMeshObstacle
    center 0.29 0.95 0
    size 0.58 1.9 0.12
    carve false
  object Dorrblad
    pos 0.29 0.95 0
    component MeshRenderer
      size 0.58 1.9 0.02
      color 0.25 0.3 0.32 0.35
