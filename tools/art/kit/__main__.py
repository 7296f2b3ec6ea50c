"""Redraws the interface kit and the scenery under content/Pictures: python3 tools/art/kit"""

import hud
import icons
import interface
import items
import landmarks
import lobby
import maps
import portraits
import skills
import story
import wares

for module in (interface, icons, hud, maps, lobby, landmarks, portraits, story, items, skills, wares):
    module.draw_all()
