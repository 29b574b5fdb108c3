function details(rows) {
	var home = '';
	var away = '';
	var layout = 0;
	function esc(s) { return String(s).replace(/"/g,'&quot;'); }
	function pic(p) { return (p == '') ? '' : ' style="background-image:url(&quot;' + esc(p) + '&quot;);background-repeat:no-repeat;height:32px;padding-left:32px;"'; }
	var w = window.open('', 'display', 'width=600,height=400,status=no,scrollbars=yes');
	var d = w.document;
	d.open();
	d.write('<!DOCTYPE html>');
	d.write('<html lang="en"><head><meta charset="utf-8">');
	d.write('<title>Matchdetails</title>');
	d.write('<link href="korvel.css" type="text/css" rel="StyleSheet">');
	d.write('</head><body>');
	d.write('<table class="tabel">');
	for (var i = 0; i < rows.length; i++) {
		var r = rows[i];
		if (r[0] == 0) {
			layout = r[6];
			d.write('<tr><td class="wl" align="right"' + pic(r[4]) + '>' + r[1] + '</td><td class="wk" align="center">' + r[3] + '</td><td class="wl"' + pic(r[5]) + '>' + r[2] + '</td></tr>');
		} else if (r[0] == 1) {
			d.write('<tr><td colspan="3" align="right"><img src="' + esc(r[1]) + '.gif" border="0">&nbsp;' + r[2] + '&#176;C&nbsp;<img src="windsock.gif" border="0">&nbsp;' + r[3] + 'Bft</td></tr>');
		} else if (r[0] == 2) {
			var img = '<img src="' + esc(r[3]) + '" title="' + esc(r[4]) + '" border="0">';
			if (layout == 1) {
				if (r[2] == 1) { home += r[1] + ' ' + img + '<br>'; } else { away += img + ' ' + r[1] + '<br>'; }
			} else if (r[2] == 1) {
				d.write('<tr><td class="wwd" align="right">' + r[1] + ' ' + img + '</td><td>&nbsp;</td><td class="wwd">&nbsp;</td></tr>');
			} else {
				d.write('<tr><td class="wwd">&nbsp;</td><td>&nbsp;</td><td class="wwd">' + img + ' ' + r[1] + '</td></tr>');
			}
		} else {
			d.write('<tr><td class="wv" colspan="3">' + r[1] + '</td></tr>');
		}
	}
	if (layout == 1) {
		d.write('<tr><td class="wwd" align="right" valign="top">' + home + '</td><td>&nbsp;</td><td class="wwd" align="left" valign="top">' + away + '</td></tr>');
	}
	d.write('</table></body></html>');
	d.close();
}
