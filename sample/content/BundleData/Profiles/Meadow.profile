{
  "bloom": {"intensity": [true, 0.9], "threshold": [true, 0.9], "color": [true, "#FFE6D0"]},
  "colorGrading": {"temperature": [true, 8], "saturation": [true, 10], "contrast": [true, 6]}
}
