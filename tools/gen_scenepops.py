#!/usr/bin/env python3
"""Writes content/library/scenepops.json: clips the scene of play's dialogs show before their own
layouts are drawn (the warp animation of the warp confirmation)."""
import os
import content_writer

symbols = []

# The warp confirmation's animation: a ring of bubbles closing over the screen, 40 frames, the
# warp taken on frame 39, held on its last frame.
symbols.append({"name": "WorldMapKakuninPop_warpAnimMC", "frames": 40,
                "scripts": {"1": ["stop"], "40": ["stop"]},
                "children": [
    {"name": "cover", "shape": [{"fill": "#FFFFFF", "alpha": 1}, {"rect": [-120, -150, 880, 1420]}],
     "frames": [2, 40], "alpha": 0, "tween": True,
     "keys": [{"frame": 39, "alpha": 1}, {"frame": 40, "alpha": 1}]},
    {"name": "ring", "x": 320, "y": 560,
     "shape": [{"fill": "#9FD8FF", "alpha": 0.8}, {"circle": [0, 0, 60]}],
     "frames": [2, 40], "scale": 0.2, "tween": True,
     "keys": [{"frame": 39, "scale": 12}, {"frame": 40, "scale": 12}]}]})

out = os.path.join(os.path.dirname(__file__), "..", "content", "library", "scenepops.json")
content_writer.write_json(out, {"symbols": symbols})
