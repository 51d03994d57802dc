# Vettra knocked out: her figure falls where she stood and lies there until
# RagdollFade lets her go (and tells vettraRestart to bring her back).
# VettraRagdoll after an arrow or the sauna: she sinks back and falls.
template VettraRagdoll
  layer 10
  component RagdollFade
    ragdollFade false
    fadeStartTime 10
    timerCount 5
  component Animation
    clips enemy/RagdollFall
  use VettraFigur as Figur

# VettraForceRagdoll after a gun shot: thrown back off her feet.
template VettraForceRagdoll
  layer 10
  component RagdollFade
    ragdollFade false
    fadeStartTime 10
    timerCount 5
  component Animation
    clips enemy/RagdollThrown
  use VettraFigur as Figur
