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
d1_3_4 = new Array(
new Array(0,"Feyenoord","AZ","0 - 0 ","","",0)
);
d1_2_5 = new Array(
new Array(0,"PSV","Twente","UIT ","","",0)
);
d1_5_1 = new Array(
new Array(0,"Twente","Ajax","3 - 2 ","","",0)
,new Array(2,"Tom (20)","1","goal.png","Goal")
,new Array(2,"Bas (25)","1","goal.png","Goal")
,new Array(2,"(60) Jan Smit","2","goal.png","Goal")
,new Array(2,"Tom (62)","1","goal.png","Goal")
,new Array(2,"(70) Jan Smit","2","goal.png","Goal")
);
d1_1_2 = new Array(
new Array(0,"Ajax","PSV","2-1 (1-0)","","",0)
,new Array(1,"sunny",12,3)
,new Array(2,"Jan Smit (10)","1","goal.png","Goal")
,new Array(2,"(30) Kees","2","owngoal.png","Own goal")
,new Array(2,"(45+2) Piet","2","yellowcard.png","Yellow card")
,new Array(2,"Jan Smit (80)","1","goal.png","Goal")
,new Array(3,"A fine match.<br>Second line with &lt;b&gt; &amp; &quot;quotes&quot;<br>","3","")
);
d1_2_4 = new Array(
new Array(0,"PSV","AZ","1 - 2 ","","",0)
,new Array(2,"Rik (50)","1","goal.png","Goal")
,new Array(2,"Rik (55)","1","redcard.png","Red card")
,new Array(2,"(77) Anton","2","goal.png","Goal")
,new Array(2,"(88) Bart","2","goal.png","Goal")
);
d1_1_0 = new Array(
new Array(0,"Ajax","Celtic","1 - 1 ","","",0)
);
