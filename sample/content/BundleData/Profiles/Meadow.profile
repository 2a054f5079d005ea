{
  "bloom": {"intensity": [true, 0.6], "threshold": [true, 1.05], "color": [true, "#FFE6D0"]},
  "colorGrading": {"temperature": [true, 8], "saturation": [true, 10], "contrast": [true, 6]}
}
