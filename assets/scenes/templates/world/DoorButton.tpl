# The on-screen door button, left of the pick-up button. The door ray on the
# player shows it while something to open, pull or switch is in reach; a tap
# on it -- or the door key, F, or X on a gamepad -- presses it.
template DoorButton
  active false
  component GuiTexture
    anchor bottom-right
    pixelInset 940 170 150 150
    color 0.45 0.4 0.3 0.3
    order 10
  component pressOpenDoor
    doorScriptHolder Player
  object Label
    component GuiText
      anchor bottom-right
      pixelOffset -230 230
      alignment center
      fontSize 28
      text "OPEN"
      order 11
