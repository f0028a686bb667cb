# Tk's peer of Valtrena's window, for comparison: six buttons with the same
# captions and a read-only text widget at the same places. "1: Primo" asks
# its question in a modal dialog made anew each time, as Valtrena does.
wm title . "Tk"
wm geometry . 460x165
wm resizable . 0 0
foreach {caption x y w} {
    "1: Primo" 8 24 105  "2: Cuadrado" 8 64 105  "3: Suma pares" 8 104 105
    "4: Tabla multiplicar" 128 24 113  "5: Número dígitos" 128 64 113  "Salir" 128 104 113
} {
    place [button .b[incr n] -text $caption] -x $x -y $y -width $w -height 25
}
place [text .pane -state disabled -relief sunken -borderwidth 2] -x 264 -y 8 -width 185 -height 145

proc ask {} {
    toplevel .q
    wm title .q Valtrena
    wm transient .q .
    label .q.prompt -text "Introduce un número positivo"
    entry .q.entry
    button .q.ok -text Aceptar -default active -command {destroy .q}
    button .q.cancel -text Cancelar -command {destroy .q}
    pack .q.prompt .q.entry -fill x -padx 9 -pady 3
    pack .q.ok .q.cancel -side left -padx 9 -pady 6
    bind .q <Return> {destroy .q}
    focus .q.entry
    grab .q
    tkwait window .q
}
.b1 configure -command ask
